/*
 * Builds an invitation from the backend's wording or a built-in one, and hands it to the SMS app
 * or to one chat app. The wording is read from the shared StaticValues at each press.
 */
#include "wallet/refer/ReferralShare.h"

#include "platform/device/Device.h"
#include "platform/net/Address.h"
#include "session/StaticValues.h"

namespace zorvik {

namespace {

constexpr auto packageName = "com.whatsapp";

} // namespace

ReferralShare::ReferralShare(StaticValues& values, Device& device, QString downloadLink)
    : values_(values), device_(device), downloadLink_(std::move(downloadLink)) {
    // Focus coming back ends the share: true clears `isProcessing`, false leaves it as it was.
    connect(&device, &Device::focusChanged, this, [this](bool isFocus) { isProcessing &= !isFocus; });
}

void ReferralShare::OnReferAFriendBySMS() {
    // Encoded because the text holds spaces and line breaks, which an address can't carry as they
    // are.
    device_.openAddress("sms:?body=" + percentEncoded(invitation(values_.RAF_SMS)));
}

void ReferralShare::OnReferAFriendByWhatsapp() {
    if (device_.isAppInstalled(packageName))
        device_.share({.text = defaultText(), .subject = " ", .title = "Zorvik", .app = packageName});
}

void ReferralShare::ShareText() {
    if (isProcessing || !device_.isAppInstalled(packageName))
        return;
    // Set after the check for the app, since a press that opens nothing would bring no return of
    // focus to clear it.
    isProcessing = true;
    device_.share({.text = invitation(values_.RAF_Whatsapp),
                   .subject = "Welcome to Zorvik!",
                   .title = "Zorvik",
                   .app = packageName});
}

QString ReferralShare::defaultText() const {
    return "Tap here " + downloadLink_ +
           " to download the game and get refer bonus using my referral code\n\n" + values_.MyReferralCode;
}

QString ReferralShare::invitation(const QString& backendText) {
    const QString fallback = defaultText();
    values_.MyReferralCode = values_.UserNameValue;
    return backendText.isEmpty() ? fallback : backendText + "\n" + values_.MyReferralCode;
}

} // namespace zorvik
