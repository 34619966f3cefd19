#pragma once

#include "lobby/LobbyServices.h"
#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

namespace zorvik {

struct UserNameResult;

/// A new player claims a public name, which doubles as a referral code, and may be given a welcome bonus.
class UserNameClaim : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, PanelUserName, Shown::No)
    ZORVIK_CONTROL(Input, _userNameInputField)
    ZORVIK_CONTROL(Button, UserNameSubmit, "Claim name")
    ZORVIK_CONTROL(Button, UserNameLater, "Later")
    ZORVIK_CONTROL(Panel, PanelPopUpBonus, Shown::No)
    ZORVIK_CONTROL(Label, BonusTitle, "Welcome!")
    ZORVIK_CONTROL(Label, BonusDescription)
    ZORVIK_CONTROL(Button, CloseWelcomeBonus, "Let's play")

public:
    UserNameClaim(const LobbyServices& services, Panel& panelLoad);

    void askIfUnnamed();
    void OnUserNameSubmitButton();
    /// The character to insert for a typed one, or the null character to drop it.
    static QChar MyValidate(const QString& input, qsizetype charIndex, QChar addedChar);

private:
    void filterTypedName();
    void OnUserNameResponse(const UserNameResult& reply);

    PlayerSave& session_;
    Panel& panelLoad_;
};

} // namespace zorvik
