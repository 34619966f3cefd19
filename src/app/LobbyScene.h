#pragma once

#include "lobby/MainMenuUI.h"
#include "lobby/MatchMaking.h"
#include "lobby/account/MyAccount.h"
#include "platform/engine/Scenes.h"
#include "shell/scripts/SoundOptions.h"
#include "wallet/Wallet.h"

namespace zorvik {

class Client;

/// The lobby with the pages that open over it, and the wiring between them.
class LobbyScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(zorvik::SoundOptions* sound READ sound CONSTANT)

    Client& client_;
    LobbyServices services_;

    ZORVIK_MEMBER(zorvik::MatchMaking, matchMaking)
    ZORVIK_MEMBER(zorvik::MainMenuUI, menuUI)
    ZORVIK_MEMBER(zorvik::Wallet, wallet)
    ZORVIK_MEMBER(zorvik::MyAccount, account)

public:
    /// With `directTable`, it goes on to a table of that kind as soon as it can.
    LobbyScene(Client& client, std::optional<eTable> directTable);

    QUrl view() const override;
    void Start() override;
    SoundOptions* sound() const;

private:
    void connectWallet();
    void connectAccount();
    void connectPayouts();

    std::optional<eTable> directTable_;
};

} // namespace zorvik
