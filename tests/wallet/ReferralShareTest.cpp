/*
 * Checks the text that referral buttons hand to the device, by SMS link or by share, and when
 * sharing is held back. The first message carries the referral code and later ones the user name,
 * so the order of presses decides what is expected.
 */
#include "tests/wallet/WalletFixture.h"

namespace zorvik::test {
namespace {

struct Referral : WalletFixture {
    Referral() {
        values.MyReferralCode = "ABC";
        values.RAF_SMS = "";
        values.RAF_Whatsapp = "Join me & play";
    }

    ReferPanel& panel = wallet.refer;
    const QString defaultText =
        "Tap here https://zorvik.example/download to download the game and get refer bonus "
        "using my referral code\n\n";
};

TEST_F(Referral, AnSmsCarriesTheEncodedTextAndMakesTheUserNameTheCode) {
    panel.ReferBySms.click();
    panel.ReferBySms.click();
    // A custom text is joined to the code by one newline (%0A), while the default brings its own
    // two. Encoding "&" as %26 keeps it from ending the body parameter.
    values.RAF_SMS = "₹50 & more";
    panel.ReferBySms.click();
    const auto sms = [](const QString& text) {
        return "sms:?body=" + QString(text.toUtf8().toPercentEncoding());
    };
    EXPECT_EQ(alice.device.opened, (QStringList{sms(defaultText + "ABC"), sms(defaultText + "alice"),
                                                "sms:?body=%E2%82%B950%20%26%20more%0Aalice"}));
}

TEST_F(Referral, SharingNeedsTheChatAppAndWaitsForTheUserToComeBack) {
    const QList<Share>& shares = alice.device.shares;
    panel.ReferByChat.click();
    panel.shareButton.click();
    EXPECT_TRUE(shares.isEmpty() && alice.device.toasts.isEmpty());

    alice.device.installedApps << "com.whatsapp";
    panel.ReferByChat.click();
    // Three presses in this block leave two shares, and losing focus does not lift the wait;
    // regaining it does.
    panel.shareButton.click();
    emit alice.device.focusChanged(false);
    panel.shareButton.click();
    ASSERT_EQ(shares.size(), 2);
    EXPECT_EQ(shares[0].text, defaultText + "ABC");
    EXPECT_EQ(shares[1].text, "Join me & play\nalice");
    EXPECT_EQ(shares[1].subject, "Welcome to Zorvik!");

    emit alice.device.focusChanged(true);
    panel.shareButton.click();
    EXPECT_EQ(shares.size(), 3);
}

} // namespace
} // namespace zorvik::test
