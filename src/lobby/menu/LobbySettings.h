#pragma once

#include "lobby/LobbyServices.h"
#include "platform/ui/Controls.h"

namespace zorvik {

class LobbySounds;

/// The settings sheet and the share controls: sound, invitations, the ways to reach us, logout and quit.
class LobbySettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Button, SettingsButton, "Settings")
    ZORVIK_CONTROL(Panel, PanelSettings, Shown::No)
    ZORVIK_CONTROL(Button, CloseSettings, "Close")
    ZORVIK_CONTROL(Toggle, SoundToggle, "Game effects")
    ZORVIK_CONTROL(Button, ShareAppButton, "Share Zorvik")
    ZORVIK_CONTROL(Button, ContactButton, "Chat with us")
    ZORVIK_CONTROL(Button, SupportMailButton, "E-mail support")
    ZORVIK_CONTROL(Button, FeedbackButton, "Send feedback")
    ZORVIK_CONTROL(Button, RateButton, "Rate Zorvik")
    ZORVIK_CONTROL(Button, LogoutButton, "Logout")
    ZORVIK_CONTROL(Button, QuitButton, "Quit")
    ZORVIK_CONTROL(Button, RoomShareButton, "Share last code")

public:
    LobbySettings(const LobbyServices& services, LobbySounds& sounds);

    void OnRoomShareClicked();
    void OnSettingsShareClicked();
    void ContactUsWithWhatsApp();
    /// A mail to the contact address, about this account.
    void SendEmail();
    /// A mail to the feedback address, about the game.
    void OnSettingsContactUsButton();
    void OnLogout();

private:
    void share(const QString& text);
    void mail(const QString& addressKey, const QString& subject);

    LobbyServices services_;
    LobbySounds& sounds_;
};

} // namespace zorvik
