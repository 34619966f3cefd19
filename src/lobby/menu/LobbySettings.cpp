/*
 * Wires the settings sheet's controls to the sound switch, the device's share and address calls,
 * and the shell's screens. Invitations go through share and both kinds of mail through mail, which
 * build the request from the session and the settings at the moment of the tap. Logging out and
 * quitting start with a message screen, not with the act itself.
 */
#include "lobby/menu/LobbySettings.h"

#include "lobby/LobbySounds.h"
#include "platform/device/Device.h"
#include "platform/net/Address.h"
#include "platform/storage/Settings.h"
#include "session/PlayerSave.h"
#include "shell/ViewController.h"

namespace zorvik {

LobbySettings::LobbySettings(const LobbyServices& services, LobbySounds& sounds)
    : services_(services), sounds_(sounds) {
    // The switch takes its state before the signal is connected, so setting it up does not call
    // setOn.
    SoundToggle.isOn = sounds.isOn();
    connect(&SoundToggle, &Toggle::toggled, this, [this](bool on) { sounds_.setOn(on); });
    SettingsButton.onClick([this] { PanelSettings.SetActive(true); });
    CloseSettings.onClick([this] {
        sounds_.ClickCloseSound();
        PanelSettings.SetActive(false);
    });
    ShareAppButton.onClick([this] { OnSettingsShareClicked(); });
    ContactButton.onClick([this] { ContactUsWithWhatsApp(); });
    SupportMailButton.onClick([this] { SendEmail(); });
    FeedbackButton.onClick([this] { OnSettingsContactUsButton(); });
    // The sheet is put away first, so that it is not left open behind the rating screen.
    RateButton.onClick([this] {
        PanelSettings.SetActive(false);
        services_.screens.ShowRating();
    });
    LogoutButton.onClick([this] { OnLogout(); });
    QuitButton.onClick([this] { services_.screens.ShowQuitMessage(); });

    // Visibility is decided once, here: the last table must have been private and have a room
    // name. The name itself is read again at the tap.
    const TableChoice& last = services.session.choice;
    RoomShareButton.SetActive(last.currentTable == eTable::Private && !last.FullRoomName.isEmpty());
    RoomShareButton.onClick([this] { OnRoomShareClicked(); });
}

void LobbySettings::OnRoomShareClicked() {
    share(" Join me in Zevi Vorud.My private room code is " + services_.session.choice.FullRoomName);
}

void LobbySettings::OnSettingsShareClicked() {
    share(" Join me in ZeviVorud .Download ZeviVorud from : " +
          services_.platform.settings.text("lobby/download_address"));
}

// The phone number is encoded because a plus sign left bare in a query can be read as a space. The
// text parameter is sent empty, so no message is filled in.
void LobbySettings::ContactUsWithWhatsApp() {
    const Settings& settings = services_.platform.settings;
    services_.platform.device.openAddress(settings.text("lobby/chat_host") + "/send?phone=" +
                                          percentEncoded(settings.text("contact/phone")) + "&text=");
}

void LobbySettings::SendEmail() {
    mail("contact/email", "Zorvik Feedback " + services_.session.values.phoneNumberWithoutPrefix);
}

void LobbySettings::OnSettingsContactUsButton() {
    sounds_.ClickSound();
    mail("lobby/feedback_email", "Zevi Vorud Feedback " + services_.session.save.GetUserName());
}

void LobbySettings::OnLogout() {
    services_.screens.ShowLogoutMessage();
}

// Plays the click itself, so callers need not; mail does not, which is why the feedback handler
// plays its own.
void LobbySettings::share(const QString& text) {
    sounds_.ClickSound();
    services_.platform.device.share({.text = text, .title = "Share"});
}

// Takes the settings key of the address, not the address. Subject and body are encoded because
// spaces, ampersands or line breaks in them would otherwise break up the mailto link.
void LobbySettings::mail(const QString& addressKey, const QString& subject) {
    services_.platform.device.openAddress(
        "mailto:" + services_.platform.settings.text(addressKey) + "?subject=" + percentEncoded(subject) +
        "&body=" + percentEncoded("Please\r\nprovide your feedback here..."));
}

} // namespace zorvik
