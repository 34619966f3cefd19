/*
 * Shows the user's code and a banner, and routes three buttons to the sharing helper and one to
 * the clipboard. Code and banner are read from the session whenever the panel opens.
 */
#include "wallet/refer/ReferPanel.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/storage/Settings.h"
#include "session/PlayerSave.h"

namespace zorvik {

ReferPanel::ReferPanel(const Platform& platform, PlayerSave& session)
    : ReferListLoader(session, platform.scheduler, moneylists::referrals), session_(session),
      share_(session.values, platform.device, platform.settings.text("lobby/download_address")) {
    ReferListLoader.showWith({&Panel_ReferAFriend, &Panel_ReferAFriend.Statement});
    ReferBySms.onClick([this] { share_.OnReferAFriendBySMS(); });
    ReferByChat.onClick([this] { share_.OnReferAFriendByWhatsapp(); });
    shareButton.onClick([this] { share_.ShareText(); });
    // Takes the label's text, so that what is copied is what the user sees.
    CopyReferralCode.onClick([this, &device = platform.device] {
        device.copyToClipboard(ReferralCode.text);
        session_.messages.ShowErrorMessage("Referral code copied");
    });
    // The offers may arrive or change after the panel was opened, so the banner follows them.
    connect(&session.values, &StaticValues::offersChanged, this,
            [this] { ReferBanner.image = session_.offers.ReferImage; });
}

void ReferPanel::OnReferAFriendButton() {
    ReferralCode.text = session_.values.UserNameValue;
    ReferBanner.image = session_.offers.ReferImage;
    Panel_ReferAFriend.open();
}

} // namespace zorvik
